//Include the required headers
#define __AVR_LIBC_DEPRECATED_ENABLE__ 1 //newer avr-libc needs this definition for SIGNAL and the SIG_ vector names
#include <avr/io.h>
#include <avr/interrupt.h>
#include <avr/signal.h>




/*------Macros------*/
#define uchar	unsigned char
#define uint	unsigned int
#define BIT(x)	(1<<(x))
#define NOP()	asm("nop")
#define WDR() 	asm("wdr")



/*------Function prototypes------*/
//SPI functions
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




//Port initialisation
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


//Timer/Counter0 initialisation
void timer0_init(void)
{
	TCCR0  = 0x00;//stop the timer
	TCNT0  = 0x00;//initial value
	OCR0   = 0x72;//compare value
	TIMSK |= 0x03;//interrupt enable
	TCCR0  = 0x1B;//start the timer
}


//Timer/Counter0 compare match interrupt service routine
//#pragma interrupt_handler timer0_comp_isr:11
//void timer0_comp_isr(void)
SIGNAL(SIG_OUTPUT_COMPARE0)
{
	//the interrupt comes at TCNT0 = OCR0
}


//Timer/Counter0 overflow interrupt service routine
//#pragma interrupt_handler timer0_ovf_isr:12
//void timer0_ovf_isr(void)
SIGNAL(SIG_OVERFLOW0)
{
	//do not write TCNT0 in this mode: it would change the period
}


//Timer/Counter1 initialisation
void timer1_init(void)
{
	TCCR1B = 0x00;//stop the timer
	TIMSK |= 0x1C;//interrupt enable
	TCNT1H = 0x00;
	TCNT1L = 0x00;//initial value
	OCR1AH = 0x01;
	OCR1AL = 0x70;//compare value A
	OCR1BH = 0x01;
	OCR1BL = 0x70;//compare value B
	ICR1H  = 0x02;
	ICR1L  = 0xE0;//input capture value
	TCCR1A = 0xB2;
	TCCR1B = 0x19;//start the timer
}


//Timer/Counter1 compare match A interrupt service routine
//#pragma interrupt_handler timer1_compa_isr:8
//void timer1_compa_isr(void)
SIGNAL(SIG_OUTPUT_COMPARE1A)
{
	//compare occured TCNT1=OCR1A
}


//Timer/Counter1 compare match B interrupt service routine
//#pragma interrupt_handler timer1_compb_isr:9
//void timer1_compb_isr(void)
SIGNAL(SIG_OUTPUT_COMPARE1B)
{
	//compare occured TCNT1=OCR1B
}


//Timer/Counter1 overflow interrupt service routine
//#pragma interrupt_handler timer1_ovf_isr:10
//void timer1_ovf_isr(void)
SIGNAL(SIG_OVERFLOW1)
{
	//do not write TCNT1 in this mode: it would change the period
}


//Timer/Counter2 initialisation
void timer2_init(void)
{
	TCCR2  = 0x00;//stop the timer
	ASSR   = 0x00;//asynchronous clock mode
	TCNT2  = 0xFF;//initial value
	OCR2   = 0xFE;//compare value
	TIMSK |= 0xC0;//interrupt enable
	TCCR2  = 0x04;//start the timer
}


//Timer/Counter2 compare match interrupt service routine
//#pragma interrupt_handler timer2_comp_isr:5
//void timer2_comp_isr(void)
SIGNAL(SIG_OUTPUT_COMPARE2)
{
	//the interrupt comes at TCNT2 = OCR2
}


//Timer/Counter2 overflow interrupt service routine
//#pragma interrupt_handler timer2_ovf_isr:6
//void timer2_ovf_isr(void)
SIGNAL(SIG_OVERFLOW2)
{
	TCNT2 = 0xFF;
}


void adc_init(void)
{
	//ADC initialisation
	ADCSRA	= 0x00;	//disable the ADC
	ADMUX	= 0x00;
	SFIOR |= 0x00;
	ACSR	= 0x80; //disable the analog comparator
	ADCSRA	= 0x8F;
}


unsigned int adc_calc(void)
{
	//the voltage
	unsigned long value=0;
	unsigned int voltage=0; //in mV
	value=ADCL;		 //the low byte first
	value|=(int)ADCH << 8; //then the high byte
	voltage=(value*5000)>>10;
	return voltage;
}


//#pragma interrupt_handler adc_isr:17
//void adc_isr(void)
SIGNAL(SIG_ADC)
{
	//conversion complete
	//unsigned int voltage;
	//voltage=adc_calc();
}


//Analog comparator initialisation
void comparator_init(void)
{
	ACSR &= ~BIT(ACIE);//no interrupt while it changes
	ACSR  = 0x08;
}


//Analog comparator interrupt service routine
//#pragma interrupt_handler ana_comp_isr:19
//void ana_comp_isr(void)
SIGNAL(SIG_COMPARATOR)
{
	//ACO holds the comparison's result
}


void spi_init(void)
{
	//SPI initialisation
	SPCR = 0xD0;
	SPSR = 0x00;
}


//#pragma interrupt_handler spi_stc_isr:13
//void spi_stc_isr(void)
SIGNAL(SIG_SPI)
{
	//a byte sent or received
}


//Sends one byte over SPI
void spi_write(uchar sData)
{
	SPDR = sData;
	while(!(SPSR & BIT(SPIF)));
	//sData=SPDR;//the byte the slave sent back
}


//Receives one byte over SPI
uchar spi_read(void)
{
	SPDR = 0x00;
	while(!(SPSR & BIT(SPIF)));
	return SPDR;
}


//TWI initialisation
void twi_init(void)
{
	TWCR = 0x00; //disable TWI
	TWBR = 0x42; //bit rate
	TWAR = 0x00; //slave address
	TWSR|= 0x00; //prescaler
	TWCR = 0x05; //enable TWI
}


//TWI interrupt service routine
//#pragma interrupt_handler twi_isr:20
//void twi_isr(void)
SIGNAL(SIG_2WIRE_SERIAL)
{
	switch(TWSR & 0xf8)
	{
/*
****** master: START and arbitration ******
*/
	 case 0x08://START sent
	 break;
	 case 0x10://repeated START sent
	 break;
/*
****** master transmitter ******
*/
	 case 0x18://SLA+W sent, ACK received
	 break;
	 case 0x20://SLA+W sent, NOT ACK received
	 break;
	 case 0x28://data sent, ACK received
	 break;
	 case 0x30://data sent, NOT ACK received
	 break;
/*
****** master receiver ******
*/
	 case 0x40://SLA+R sent, ACK received
	 break;
	 case 0x48://SLA+R sent, NOT ACK received
	 break;
	 case 0x50://data received, ACK returned
	 break;
	 case 0x58:////data received, NOT ACK returned
	 break;
/*
****** master: arbitration lost ******
*/
	 case 0x38://arbitration lost in SLA+W, SLA+R or data
	 break;
/*
****** slave receiver ******
*/
	 case 0x60://own SLA+W received, ACK returned
	 break;
	 case 0x68://arbitration lost in SLA+R/W as master; own SLA+W received, ACK returned
	 break;
	 case 0x70://general call address received, ACK returned
	 break;
	 case 0x78://arbitration lost in SLA+R/W as master; general call address received, ACK returned
	 break;
	 case 0x80://addressed with own SLA+W; data received, ACK returned
	 break;
	 case 0x88://addressed with own SLA+W; data received, NOT ACK returned
	 break;
	 case 0x90://addressed with general call; data received, ACK returned
	 break;
	 case 0x98://addressed with general call; data received, NOT ACK returned
	 break;
	 case 0xa0://STOP or repeated START received while addressed as slave
	 break;
/*
****** slave transmitter ******
*/
	 case 0xa8://own SLA+R received, ACK returned
	 break;
	 case 0xb0://arbitration lost in SLA+R/W as master; own SLA+R received, ACK returned
	 break;
	 case 0xb8://data sent, ACK received
	 break;
	 case 0xc0://data sent, NOT ACK received
	 break;
	 case 0xc8://last data byte sent (TWEA = 0), ACK received
	 break;
	 default:
	 break;
	 }
	 //TWCR|=BIT(TWINT);//never leave this out where the cases above do not clear TWINT: remove the comment marks
}


//Becomes the master: sends START
void twi_start(void)
{
	TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTA);
}


//Ends the transfer: sends STOP
void twi_stop(void)
{
	TWCR|=BIT(TWINT)|BIT(TWEN)|BIT(TWSTO);
}


//Sends the slave address with write (SLA+W): master transmitter mode
void twi_to_write(void)
{
	TWDR=TWAR & 0xfe;
	TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//TWSTA must be cleared, or another START is sent
}


//Sends the slave address with read (SLA+R): master receiver mode
void twi_to_read(void)
{
	TWDR=TWAR | 0x01;
	TWCR=(TWCR&~BIT(TWSTA))|BIT(TWINT)|BIT(TWEN);//TWSTA must be cleared, or another START is sent
}


//Sends data to the master or slave
void twi_send(uchar data)
{
	TWDR=data;
	TWCR|=BIT(TWINT)|BIT(TWEN);
}


//Receives data from the master or slave
void twi_receive(void)
{
	TWCR|=BIT(TWINT)|BIT(TWEN);
	//read TWDR in the interrupt service routine
}


//USART initialisation
void usart_init(void)
{
	UCSRB = 0x00;//disable interrupts
	UCSRA = 0x00;
	UCSRC = BIT(URSEL) | 0x26;
	UBRRL = 0x07;
	UBRRH = 0x00;
	UCSRB = 0xFC;
}


//USART receive complete interrupt service routine
//#pragma interrupt_handler usart_rx_isr:14
//void usart_rx_isr(void)
SIGNAL(SIG_USART_RECV)
{
}


//USART data register empty interrupt service routine
//#pragma interrupt_handler usart_udre_isr:15
//void usart_udre_isr(void)
SIGNAL(SIG_USART_DATA)
{
}


//USART transmit complete interrupt service routine
//#pragma interrupt_handler usart_tx_isr:16
//void usart_tx_isr(void)
SIGNAL(SIG_USART_TRANS)
{
}


//External interrupt initialisation
void int_init(void)
{
	MCUCR |= 0x0E;
	MCUCSR|= 0x00;
	GICR  |= 0xE0;
}




//External interrupt 0 service routine
//#pragma interrupt_handler int0_isr:2
//void int0_isr(void)
SIGNAL(SIG_INTERRUPT0)
{
	//external interrupt 0
}


//External interrupt 1 service routine
//#pragma interrupt_handler int1_isr:3
//void int1_isr(void)
SIGNAL(SIG_INTERRUPT1)
{
	//external interrupt 1
}


//External interrupt 2 service routine
//#pragma interrupt_handler int2_isr:4
//void int2_isr(void)
SIGNAL(SIG_INTERRUPT2)
{
	//external interrupt 2
}


//Watchdog initialisation
void watchdog_init(void)
{
	WDR();//reset the watchdog 
	WDTCR = 0x08;//enable the watchdog
}


//EEPROM ready interrupt service routine
//#pragma interrupt_handler eeprom_ready_isr:18
//void eeprom_ready_isr(void)
SIGNAL(SIG_EEPROM_READY)
{
	//EECR&=~BIT(EERIE);//disable the interrupt until it is needed again
}


//Reads one EEPROM byte
uchar e2prom_read(uint addr)  
{
	while(EECR & (1<<EEWE));
	EEAR = addr;
	EECR|=BIT(EERE);
	return EEDR;
}


//Writes one EEPROM byte
void e2prom_write(uint addr,uchar wData)
{
	uchar sreg;
	while(EECR & BIT(EEWE));
	EEAR=addr;
	EEDR=wData;
	sreg=SREG;
	cli();//EEWE must follow EEMWE within 4 cycles, uninterrupted
	EECR|=BIT(EEMWE);
	EECR|=BIT(EEWE);
	SREG=sreg;
}


//Reads several EEPROM bytes
void e2prom_reads(uint addr, uchar *ptr, uint size)
{
	uint i;
	for(i=0;i<size;i++)
	{
	 ptr[i]=e2prom_read(addr+i);
	}
}


//Writes several EEPROM bytes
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
	cli(); //disable all interrupts
	MCUCR  = 0x00;
	MCUCSR = 0x80;//disable JTAG
	MCUCSR = 0x80;//JTD takes effect only when written twice within 4 cycles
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
	sei();//enable global interrupts
}
//Main function
int main(void)
{
	init_devices();
	//add your code here
	while(1)
	{
	 NOP();
	}
	return 0;
}


