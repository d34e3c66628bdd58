//包含所需头文件
#include <ioM32v.h>
#include <macros.h>




/*------宏定义------*/
#define uchar	unsigned char
#define uint	unsigned int



/*------函数定义------*/
//SPI函数
void spi_write(uchar sData);
uchar spi_read(void);
void twi_start(void);
void twi_stop(void);
void twi_to_write(void);
void twi_to_read(void);
void twi_send(uchar data);
void twi_receive(void);
uchar e2prom_read(uint addr);
void e2prom_write(uint addr,uchar wData);
void e2prom_reads(uint addr, uchar *ptr, uint size);
void e2prom_writes(uint addr, uchar *ptr, uint size);




//端口初始化
void port_init(void)
{
 PORTA = 0x00;
 DDRA  = 0x00;
 PORTB = 0x00;
 DDRB  = 0x00;
 PORTC = 0x00;
 DDRC  = 0x00;
 PORTD = 0x00;
 DDRD  = 0x00;
}


//定时器T0初始化
void timer0_init(void)
{
 TCCR0  = 0x00;//停止定时器
 TCNT0  = 0x00;//初始值
 OCR0   = 0x72;//匹配值
 TIMSK |= 0x03;//中断允许
 TCCR0  = 0x1B;//启动定时器
}


//T0比较中断服务程序
#pragma interrupt_handler timer0_comp_isr:11
void timer0_comp_isr(void)
{
 //中断发生时刻在TCNT0=OCR0
}


//T0溢出中断服务程序
#pragma interrupt_handler timer0_ovf_isr:12
void timer0_ovf_isr(void)
{
 //此模式下勿改写TCNT0,否则会改变周期
}


//定时T1初始化
void timer1_init(void)
{
 TCCR1B = 0x00;//停止定时器
 TIMSK |= 0x1C;//中断允许
 TCNT1H = 0x00;
 TCNT1L = 0x00;//初始值
 OCR1AH = 0x01;
 OCR1AL = 0x70;//匹配A值
 OCR1BH = 0x01;
 OCR1BL = 0x70;//匹配B值
 ICR1H  = 0x02;
 ICR1L  = 0xE0;//输入捕捉匹配值
 TCCR1A = 0xB2;
 TCCR1B = 0x19;//启动定时器
}


//定时器T1匹配中断A服务程序
#pragma interrupt_handler timer1_compa_isr:8
void timer1_compa_isr(void)
{
 //compare occured TCNT1=OCR1A
}


//定时器T1匹配中断B服务程序
#pragma interrupt_handler timer1_compb_isr:9
void timer1_compb_isr(void)
{
 //compare occured TCNT1=OCR1B
}


//定时器T1溢出中断服务程序
#pragma interrupt_handler timer1_ovf_isr:10
void timer1_ovf_isr(void)
{
 //此模式下勿改写TCNT1,否则会改变周期
}


//定时器T2初始化
void timer2_init(void)
{
 TCCR2  = 0x00;//停止定时器
 ASSR   = 0x00;//异步时钟模式
 TCNT2  = 0xFF;//初始值
 OCR2   = 0xFE;//匹配值
 TIMSK |= 0xC0;//中断允许
 TCCR2  = 0x04;//启动定时器
}


//T2比较中断服务程序
#pragma interrupt_handler timer2_comp_isr:5
void timer2_comp_isr(void)
{
 //中断发生时刻在TCNT2=OCR2
}


//T2溢出中断服务程序
#pragma interrupt_handler timer2_ovf_isr:6
void timer2_ovf_isr(void)
{
 TCNT2 = 0xFF;
}


void adc_init(void)
{
 //adc转换初始化
 ADCSRA	= 0x00;	//禁止AD转换
 ADMUX	= 0x00;
 SFIOR |= 0x00;
 ACSR	= 0x80; //禁止模拟比较器
 ADCSRA	= 0x8F;
}


unsigned int adc_calc(void)
{
 //计算实际电压
 unsigned long value=0;
 unsigned int voltage=0; //电压单位为(mV)
 value=ADCL;		 //首先读低位
 value|=(int)ADCH << 8; //然后读高位
 voltage=(value*5000)>>10;
 return voltage;
}


#pragma interrupt_handler adc_isr:17
void adc_isr(void)
{
 //转换完成后中断处理
 //unsigned int voltage;
 //voltage=adc_calc();
}


//模拟比较器初始化
void comparator_init(void)
{
 ACSR &= ~BIT(ACIE);//确保修改时不产生中断
 ACSR  = 0x08;
}


//模拟比较中断函数
#pragma interrupt_handler ana_comp_isr:19
void ana_comp_isr(void)
{
 //通过判断ACO位来知道比较结果
}


void spi_init(void)
{
 //spi初始化
 SPCR = 0xD0;
 SPSR = 0x00;
}


#pragma interrupt_handler spi_stc_isr:13
void spi_stc_isr(void)
{
 //一个字节发送或接收完成中断
}


//功能:使用SPI发送一个字节
void spi_write(uchar sData)
{
 SPDR = sData;
 while(!(SPSR & BIT(SPIF)));
 //sData=SPDR;//读从机发回来的数据
}


//功能:使用SPI接收一个字节
uchar spi_read(void)
{
 SPDR = 0x00;
 while(!(SPSR & BIT(SPIF)));
 return SPDR;
}


//TWI初始化函数
void twi_init(void)
{
 TWCR = 0x00; //禁止TWI
 TWBR = 0x42; //设置比特率
 TWAR = 0x00; //设置从机地址
 TWSR|= 0x00; //设置分频因子
 TWCR = 0x05; //启动TWI
}


//TWI中断服务程序
#pragma interrupt_handler twi_isr:20
void twi_isr(void)
{
 switch(TWSR & 0xf8)
 {
/*
******下面是主机起动并仲裁返回的状态码******
*/
  case 0x08://START已发送
  break;
  case 0x10://RESTART已发送
  break;
/*
******下面是主机发送返回的状态码******
*/
  case 0x18://SLA+W已发送,并收到ACK
  break;
  case 0x20://SLA+W已发送,并收到NOT ACK
  break;
  case 0x28://数据已发送,并收到ACK
  break;
  case 0x30://数据已发送,并收到NOT ACK
  break;
/*
******下面是主机接收返回的状态码******
*/
  case 0x40://SLA+R已发送,并收到ACK
  break;
  case 0x48://SLA+R已发送,并收到NOT ACK
  break;
  case 0x50://数据已接收,并返回ACK
  break;
  case 0x58:////数据已接收,并返回NOT ACK
  break;
/*
******下面是主机发送或接收返回的仲裁失败状态码******
*/
  case 0x38://SLA+W发送或SLA+R发送或仲裁失败
  break;
/*
******下面是从机接收返回的状态码******
*/
  case 0x60://从机识别出自已的SLA+W命令,并返回了ACK
  break;
  case 0x68://SLA+R/W 作为主机的仲裁失败由于从机识别出自已的SLA+W命令,并返回了NOT ACK
  break;
  case 0x70://从机收到广播地址,并返回了ACK
  break;
  case 0x78://SLA+R/W 作为主机的仲裁失败由于从机收到广播地址,并返回了NOT ACK
  break;
  case 0x80://已经接收了主机以SLA+W寻址后发来的数据,并返回了ACK
  break;
  case 0x88://已经接收了主机以SLA+W寻址后发来的数据,并返回了NOT ACK
  break;
  case 0x90://已经接收了主机以广播方式寻址后发来的数据,并返回了ACK
  break;
  case 0x98://已经接收了主机以广播方式寻址后发来的数据,并返回了NOT ACK
  break;
  case 0xa0://从机接收到STOP命令或Restart命令
  break;
/*
******下面是从机发送返回的状态码******
*/
  case 0xa8://从机识别出自已的SLA+R命令,并返回了ACK
  break;
  case 0xb0://SLA+R/W 作为主机的仲裁失败由于从机识别出自已的SLA+R命令,并返回了NOT ACK
  break;
  case 0xb8://从机已向主机发送数据且收到ACK
  break;
  case 0xc0://从机已向主机发送数据且收到NOT ACK
  break;
  case 0xc8://从机已向主机发送数据且收到ACK(TWAE=0)
  break;
  default:
  break;
  }
  //TWCR|=BIT(TWINT);//如果上面没有清0,这句千万不能少,要去掉注释
}


//仲裁成为主机,发送START信号
void twi_start(void)
{
 TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTA);
}


//停止通信,发送STOP信号
void twi_stop(void)
{
 TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTO);
}


//发出从机地址与写命令,即SLA+W,进入MT模式
void twi_to_write(void)
{
 TWDR=TWAR & 0xfe;
 TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START
}


//发出从机地址与读命令,即SLA+R,进入MR模式
void twi_to_read(void)
{
 TWDR=TWAR | 0x01;
 TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//须清TWSTA,否则会再次发出START
}


//向主\从机发数据
void twi_send(uchar data)
{
 TWDR=data;
 TWCR|=BIT(TWINT)|BIT(TWEN);
}


//接收主\从机发来的数据
void twi_receive(void)
{
 TWCR|=BIT(TWINT)|BIT(TWEN);
 //在中断服务程序里读取TWDR的值即可
}


//串口通信初始化
void usart_init(void)
{
 UCSRB = 0x00;//禁止中断
 UCSRA = 0x00;
 UCSRC = BIT(URSEL) | 0x26;
 UBRRL = 0x07;
 UBRRH = 0x00;
 UCSRB = 0xFC;
}


//串行接收结束中断服务程序
#pragma interrupt_handler usart_rx_isr:14
void usart_rx_isr(void)
{
}


//数据寄存器为空中断服务程序
#pragma interrupt_handler usart_udre_isr:15
void usart_udre_isr(void)
{
}


//串行发送结束中断服务程序
#pragma interrupt_handler usart_tx_isr:16
void usart_tx_isr(void)
{
}


//外中断初始化
void int_init(void)
{
 MCUCR |= 0x0E;
 MCUCSR|= 0x00;
 GICR  |= 0xE0;
}




//外中断0服务程序
#pragma interrupt_handler int0_isr:2
void int0_isr(void)
{
 //外中断0
}


//外中断1服务程序
#pragma interrupt_handler int1_isr:3
void int1_isr(void)
{
 //外中断1
}


//外中断2服务程序
#pragma interrupt_handler int2_isr:4
void int2_isr(void)
{
 //外中断2
}


//看门狗初始化
void watchdog_init(void)
{
 WDR();//喂狗 
 WDTCR = 0x08;//使能看门狗
}


//E2PROM准备好中断函数
#pragma interrupt_handler eeprom_ready_isr:18
void eeprom_ready_isr(void)
{
 //EECR&=~BIT(EERIE);//关掉中断使能,需要时再开
}


//功能:E2PROM单字节读函数
uchar e2prom_read(uint addr)  
{
 while(EECR & (1<<EEWE));
 EEAR = addr;
 EECR|=BIT(EERE);
 return EEDR;
}


//功能:单字节写函数
void e2prom_write(uint addr,uchar wData)
{
 uchar sreg;
 while(EECR & BIT(EEWE));
 EEAR=addr;
 EEDR=wData;
 sreg=SREG;
 CLI();//置EEMWE后须在4个周期内置EEWE,其间不能被中断
 EECR|=BIT(EEMWE);
 EECR|=BIT(EEWE);
 SREG=sreg;
}


//功能:E2PROM多字节读函数
void e2prom_reads(uint addr, uchar *ptr, uint size)
{
 uint i;
 for(i=0;i<size;i++)
 {
  ptr[i]=e2prom_read(addr+i);
 }
}


//功能:E2PROM多字节写函数
void e2prom_writes(uint addr, uchar *ptr, uint size)
{
 uint i;
 for(i=0;i<size;i++)
 {
  e2prom_write(addr+i,ptr[i]);
 }
}


void init_devices(void)
{
 CLI(); //禁止所有中断
 MCUCR  = 0x00;
 MCUCSR = 0x80;//禁止JTAG
 MCUCSR = 0x80;//JTD须在4个周期内连写两次才生效
 GICR   = 0x00;
 port_init();
 timer0_init();
 timer1_init();
 timer2_init();
 adc_init();
 comparator_init();
 spi_init();
 twi_init();
 usart_init();
 int_init();
 watchdog_init();
 SEI();//开全局中断
}
//主函数
void main(void)
{
 init_devices();
 //在这继续添加你的代码
 while(1)
 {
  NOP();
 }
}


